#pragma once
// The rules' notices are written here in UTF-8 and shown in Big5; names in
// the record are Big5 already and go into the text unchanged.

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/text_encoding.h"

// A record text field up to its first NUL, never past its end.
inline std::string FieldText(const char* field, size_t size) {
    size_t length = 0;
    while (length < size && field[length] != '\0') {
        ++length;
    }
    return {field, length};
}

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return FieldText(field, N);
}

// printf into a string: the UTF-8 pattern is turned into Big5 first, so %s
// arguments must be Big5. Without arguments the text is taken as it stands.
template <typename... Args>
std::string FormatText(const char* utf8Pattern, Args... args) {
    const std::string pattern = platform::Utf8ToBig5(utf8Pattern);
    if constexpr (sizeof...(Args) == 0) {
        return pattern;
    } else {
        const int length = std::snprintf(nullptr, 0, pattern.c_str(), args...);
        if (length <= 0) {
            return {};
        }
        std::string text(static_cast<size_t>(length) + 1, '\0');
        std::snprintf(text.data(), text.size(), pattern.c_str(), args...);
        text.resize(static_cast<size_t>(length));
        return text;
    }
}
