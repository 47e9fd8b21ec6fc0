#pragma once
// "beatpurse settings": prints every key of the save in the data folder as
// key<TAB>type<TAB>value. A save that cannot be read is reported on `errors`.
#include <filesystem>
#include <ostream>

namespace launcher {

// 0 when the save was printed or there is none yet, 1 when it cannot be read.
int PrintSettings(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& errors);

}  // namespace launcher
