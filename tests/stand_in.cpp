// stand_in: the program that the runner's own cases (runner.* in cases.cmake)
// run in place of ours. It writes each of its arguments in brackets on a line
// of its own, copies its standard input to standard error, and exits with the
// number of its arguments: a case chooses what it writes and its status by
// what it gives it.
//
// Given just --leak, it also loses memory it allocated. That changes nothing
// it writes, and is no undefined behaviour: only a launcher that checks
// memory, such as valgrind, sees it, and the case that shows the programs run
// under valgrind relies on that.
#include <iostream>
#include <string>
#include <string_view>

namespace
{
// Each block --leak allocates is stored here, and the first is lost when
// the second overwrites it. The store is volatile so that the compiler keeps
// the allocations, which it may otherwise leave out.
int *volatile kept = nullptr;
} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--leak") {
        kept = new int(1);
        kept = new int(2);
    }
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
