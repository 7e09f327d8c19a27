/*
 * Collects output in a 64 KiB buffer and hands it to write_all when it fills or is flushed. The
 * first error is kept, and later flushes then fail without trying the descriptor again.
 */
#include "host/descriptor_stream.hpp"

#include "host/output_write.hpp"

namespace orbworks {

DescriptorStream::Buffer::Buffer(int descriptor) : fd(descriptor) { setp(bytes.data(), bytes.data() + bytes.size()); }

bool DescriptorStream::Buffer::write_out() {
    if (error) return false;
    error = write_all(fd, {pbase(), static_cast<std::size_t>(pptr() - pbase())});
    setp(bytes.data(), bytes.data() + bytes.size());
    return error == 0;
}

DescriptorStream::Buffer::int_type DescriptorStream::Buffer::overflow(int_type c) {
    if (!write_out()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorStream::Buffer::sync() { return write_out() ? 0 : -1; }

// The base is constructed before buffer_, so it starts with none; rdbuf attaches it and clears the
// badbit the null pointer set.
DescriptorStream::DescriptorStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

}  // namespace orbworks
