/*
 * Splits a raw form body at '&' and '=', decodes both halves of each pair and keeps them in
 * arrival order. Duplicates are stored as they come; the lookup reports them, so the caller
 * decides what a repeated name means.
 */
#include "core/FormBody.h"

namespace bpserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // The '%' and both digits must fit: "%4" at the end leaves 2 characters and fails,
            // while "%41" gives 4 * 16 + 1 = 65, 'A'.
            if (text.size() - i < 3) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::optional<FormBody> FormBody::parse(std::string_view body) {
    FormBody form;
    while (!body.empty()) {
        const auto end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        // Splitting comes before decoding, so an escaped '&' or '=' stays data. "a=b=c" has the
        // value "b=c", and "a" alone has an empty one.
        auto name = percentDecode(pair.substr(0, equals));
        auto value = percentDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        form.fields_.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

FormBody::Lookup FormBody::get(std::string_view name, std::string& value) const {
    Lookup result = Lookup::Missing;
    for (const auto& [fieldName, fieldValue] : fields_) {
        if (fieldName != name) continue;
        // On Repeated, `value` already holds the first match.
        if (result == Lookup::Found) return Lookup::Repeated;
        value = fieldValue;
        result = Lookup::Found;
    }
    return result;
}

}  // namespace bpserver
