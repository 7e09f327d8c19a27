// The yardstick of a printing session: a file's bytes written to a device
// one byte per write call, as the printer gets them.
// Usage: write_singly FILE DEVICE
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int fd = open(argv[2], O_WRONLY);
    if (fd < 0) return 1;
    for (char c : bytes) {
        if (write(fd, &c, 1) != 1) return 1;
    }
    return 0;
}
