/*
 * Builds the body of a play-record post from an ordered list of name and value pairs. game() fills
 * in a complete record, and the changing methods return the form itself so that calls can be
 * chained. The list holds raw text; escaping happens only when encoded() joins the pairs, so a
 * value must not be encoded beforehand.
 */
#include "server/support/RecordForm.h"

#include <algorithm>
#include <atomic>

namespace bptest {

RecordForm RecordForm::game(const std::string& userId, const std::string& userName) {
    // One atomic counter for the whole process, so forms made on different threads never share a
    // number. The first form gets 12, the next 13.
    static std::atomic<int> plays{12};
    RecordForm form;
    form.fields_ = {
        {"userid", userId},
        {"playmusic", "Shooting Star"},
        {"difficulty", "easy"},
        {"score", "1200"},
        {"numberofsuccesses", "18"},
        {"numberoffailures", "2"},
        {"numberofavoidances", "3"},
        {"costumesused", "1"},
        {"bonusstageresult", "500"},
        {"firstlogin", "2026-03-01 09:15:00"},
        {"totalplaystage", std::to_string(plays++)},
        {"costumeinformation", "3"},
        {"backgroundinformation", "1"},
        {"money", "54321"},
        {"langeuagesetting", "0"},
        {"backgroundsetting", "0"},
        {"lastlogin", "2026-03-10 20:00:00"},
        {"totalplaytime", "25:00:05"},
        {"terminalmodel", "Pixel 8"},
        {"terminalOS", "Android OS 14 / API-34"},
        {"userName", userName},
        {"icon", "2"},
    };
    return form;
}

RecordForm& RecordForm::set(const std::string& name, const std::string& value) {
    // Only the first field of that name changes; a second one put there by add() keeps its value.
    // A new name goes to the end.
    const auto field = std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == name; });
    if (field == fields_.end()) {
        fields_.emplace_back(name, value);
    } else {
        field->second = value;
    }
    return *this;
}

RecordForm& RecordForm::remove(const std::string& name) {
    std::erase_if(fields_, [&](const auto& f) { return f.first == name; });
    return *this;
}

RecordForm& RecordForm::add(const std::string& name, const std::string& value) {
    // Does not look for an existing field, which is how a name gets doubled.
    fields_.emplace_back(name, value);
    return *this;
}

std::string formEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: as a negative char, one above 0x7F would index outside the
    // digits. 0xE3 gives 14 and 3, hence %E3.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '*') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string RecordForm::encoded() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // A pair adds at least its "=", so the body is empty only before the first one.
        if (!body.empty()) body.push_back('&');
        body += formEncode(name) + "=" + formEncode(value);
    }
    return body;
}

}  // namespace bptest
