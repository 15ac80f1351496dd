/*
 * Turns a file into a list of words and words into numbers. LoadTextTokens reads the bytes, and
 * ScanTextTokens cuts them into lines and hands each to ScanLineTokens, whose tokens are appended
 * in file order. IsIntString and StrToIntOrZero work on single tokens and share no state with the
 * scanner.
 */
#include "frame/tokenizer.h"

#include "frame/line_tokens.h"
#include "platform/errors.h"
#include "platform/files.h"

void ScanTextTokens(std::string_view text, std::vector<std::string>& tokens) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Lines between a CR and an LF are empty and yield nothing.
        ScanLineTokens(text.substr(start, end - start),
                       [&tokens](std::string token) { tokens.push_back(std::move(token)); });
        // At the end of the text this is one past its size, which the loop test accepts as
        // finished.
        start = end + 1;
    }
}

void LoadTextTokens(const std::string& fileName, std::vector<std::string>* tokens) {
    if (tokens == nullptr) {
        return;
    }
    tokens->clear();
    std::vector<uint8_t> bytes;
    try {
        bytes = platform::ReadWholeFile(fileName);
    } catch (const platform::InOutError& error) {
        // Turns the read error into the type callers expect, keeping its message and adding the
        // path.
        throw platform::FileOpenError("Cannot read " + platform::SystemPath(fileName) + ": " + error.what());
    }
    ScanTextTokens(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   *tokens);
}

bool IsIntString(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        const bool digit = byte >= '0' && byte <= '9';
        if (!digit && !(i == 0 && byte == '-')) {
            return false;
        }
    }
    return true;
}

int32_t StrToIntOrZero(std::string_view text) {
    if (!IsIntString(text)) {
        return 0;
    }
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    const auto invalid = [&] {
        return platform::ConvertError("\"" + std::string(text) + "\" is not a number from -2147483648 to 2147483647");
    };
    // Only a lone minus sign gets here without digits.
    if (digits.empty()) {
        throw invalid();
    }
    // The magnitude of the smallest 32-bit number is one more than the largest.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t value = 0;
    for (const char byte : digits) {
        value = value * 10 + (byte - '0');
        // Checking after each digit stops value before it can overflow 64 bits, however long the
        // text. 2147483648 is refused without a minus sign and accepted with one.
        if (value > limit) {
            throw invalid();
        }
    }
    return static_cast<int32_t>(negative ? -value : value);
}
