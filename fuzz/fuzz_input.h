#pragma once
// Reads a fuzzer's input bytes as a stream of small choices; past the end every read
// gives zero, so that any input, however short, decodes to something.

#include <cstddef>
#include <cstdint>
#include <string>

namespace torvik::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::size_t left() const { return size_ - pos_; }

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // Up to maxLength raw bytes, the length taken from the stream first.
    std::string text(std::size_t maxLength) {
        std::size_t length = byte() % (maxLength + 1);
        if (length > left()) length = left();
        std::string out(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace torvik::fuzz
