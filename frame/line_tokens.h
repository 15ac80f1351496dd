#pragma once
// How one line of the game's editable text files splits into tokens (the
// rules are in tokenizer.h). The game's tokenizer and the content builder's
// script check both use it, so a script is checked exactly as the game will
// read it.

#include <string>
#include <string_view>
#include <utility>

// Hands every token of `line`, in order, to `take` (called with a
// std::string). The line holds no line-end bytes.
template <class Take>
void ScanLineTokens(std::string_view line, Take&& take) {
    std::string pending;
    bool inQuotes = false;
    const auto flush = [&] {
        if (!pending.empty()) {
            take(std::move(pending));
            pending.clear();
        }
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const char byte = line[i];
        const bool slashFollows = i + 1 < line.size() && line[i + 1] == '/';
        if (byte == ';' || (byte == '/' && slashFollows)) {
            break;  // the rest of the line is a comment, even inside quotes
        }
        if (inQuotes) {
            pending += byte;
            if (byte == '"') {
                flush();
                inQuotes = false;
            }
        } else if (byte == ' ' || byte == ',') {
            flush();
        } else if (byte == '"') {
            flush();
            pending = "\"";
            inQuotes = true;
        } else {
            pending += byte;
        }
    }
    // A quotation left open ends with the line, without its closing mark.
    flush();
}
