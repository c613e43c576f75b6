// Changing bytes at random nearly always breaks the syntax of JSON and XML. So most mutations exchange one whole word
// instead, for another of the input or for a value at the edge of its type, and get past the parser.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Orvex::Fuzz {
namespace {

constexpr auto EDGES = std::to_array<std::string_view>({"",
                                                        "null",
                                                        "true",
                                                        "[]",
                                                        "{}",
                                                        "0",
                                                        "1",
                                                        "2",
                                                        "9",
                                                        "21",
                                                        "-1",
                                                        "0.5",
                                                        "1e308",
                                                        "255",
                                                        "65536",
                                                        "2147483647",
                                                        "-2147483648",
                                                        "4294967296",
                                                        "9223372036854775807",
                                                        "-9223372036854775808",
                                                        "18446744073709551615"});

bool IsInWord(unsigned char character) {
    return std::isalnum(character) != 0 || character == '_' || character == '-' || character == '.';
}

/// The word at the position, or else the next one; empty when there is none.
std::string_view WordAt(std::string_view text, std::size_t position) {
    const auto* const inside = std::find_if(text.begin() + position, text.end(), IsInWord);
    return {std::find_if_not(std::reverse_iterator(inside), text.rend(), IsInWord).base(),
            std::find_if_not(inside, text.end(), IsInWord)};
}

std::string ExchangeWord(std::string_view text, std::minstd_rand& random) {
    const auto word = WordAt(text, random() % text.size());
    const auto other = random() % 3 == 0 ? WordAt(text, random() % text.size()) : EDGES[random() % EDGES.size()];
    return std::string(text).replace(word.data() - text.data(), word.size(), other);
}

} // namespace
} // namespace Orvex::Fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 3 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    auto* const text = reinterpret_cast<char*>(data);
    return Orvex::Fuzz::ExchangeWord({text, size}, random).copy(text, maxSize);
}
