#pragma once
// The layouts' authored values (positions, durations, animations, effects),
// kept as JSON documents in tools/content/data/layouts and built into the
// generator.
#include <string_view>
#include <vector>

namespace content {

struct LayoutDocument {
    std::string_view name;  // file name under "data/"
    std::string_view text;
};

const std::vector<LayoutDocument>& layoutDocuments();

}  // namespace content
