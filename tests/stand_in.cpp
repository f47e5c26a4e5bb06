// stand_in: the program that the runner's own cases (runner.* in cases.cmake)
// run in place of ours. It writes each of its arguments in brackets on a line
// of its own, copies its standard input to standard error, and exits with the
// number of its arguments: a case chooses what it writes and its status by
// what it gives it.
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        std::cout << '[' << argv[i] << "]\n";
    }
    // Standard output first, so that where a case sends both streams to one
    // file they come in this order.
    std::cout.flush();
    if (std::cin.peek() != std::char_traits<char>::eof()) {
        std::cerr << std::cin.rdbuf();
    }
    return argc - 1;
}
