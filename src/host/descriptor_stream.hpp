// An output stream over a file descriptor that keeps the reason of its
// first failure, so that a command-line answer that cannot be written says
// why, as the screen's output does. It writes through write_all (all the
// bytes or an error, waiting while a non-blocking descriptor is full).
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace orbworks {

class DescriptorStream : public std::ostream {
public:
    explicit DescriptorStream(int fd);
    // The errno of the first write that failed, 0 while none has.
    int error() const { return buffer_.error; }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(int descriptor);
        int_type overflow(int_type c) override;
        int sync() override;
        bool write_out();

        int fd;
        int error = 0;
        std::array<char, 1 << 16> bytes{};
    };
    Buffer buffer_;
};

}  // namespace orbworks
