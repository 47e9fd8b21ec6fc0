// The desktop's content is all installed: every request is done at once.
#include "platform/res/ContentFetch.h"

namespace bp {

int ContentFetch::request(const std::vector<std::string>&) { return 0; }

ContentFetch::State ContentFetch::state(int) { return State::Present; }

std::string ContentFetch::error(int) { return {}; }

}  // namespace bp
