// Feeds arbitrary bytes to the word scanner as a file's contents and checks
// what every token list must satisfy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> tokens;
    ScanTextTokens(text, tokens);
    size_t total = 0;
    for (const std::string& token : tokens) {
        if (token.empty() || token.find_first_of("\r\n;") != std::string::npos) {
            __builtin_trap();
        }
        total += token.size();
        // A token outside quotes never holds a separator.
        if (token.front() != '"' && token.find_first_of(" ,\"") != std::string::npos) {
            __builtin_trap();
        }
        if (IsIntString(token)) {
            try {
                (void)StrToIntOrZero(token);
            } catch (...) {
                // A lone minus or too many digits: the conversion error is expected.
            }
        }
    }
    if (total > size) {
        __builtin_trap();
    }
    return 0;
}
