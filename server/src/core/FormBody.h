#pragma once
// A body in application/x-www-form-urlencoded, decoded strictly: a stray '%'
// or a bad escape makes the whole body unreadable.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bpserver {

class FormBody {
public:
    static std::optional<FormBody> parse(std::string_view body);

    enum class Lookup { Found, Missing, Repeated };
    Lookup get(std::string_view name, std::string& value) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace bpserver
