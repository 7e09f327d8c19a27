// The start-up yardstick: a C++ program that writes one line through the
// C++ runtime, linked with the libraries orbworks is linked with.
#include <iostream>

int main() { std::cout << "hello\n"; }
