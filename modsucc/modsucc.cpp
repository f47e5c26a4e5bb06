// modsucc: read an integer and write the remainder of its successor divided
// by seven.
#include <cstdint>
#include <cstdio>
#include <iostream>

int main()
{
    // Input that ends before any number leaves d untouched, so it starts as
    // 0: the same result as input that holds no number.
    std::int32_t d = 0;

    std::cin >> d;
    // End of input and a failed read leave std::cin in the same state; only
    // the C stream that std::cin reads through (the streams are synchronised
    // with C stdio by default) tells them apart, with errno still set by the
    // read that failed.
    if (std::ferror(stdin) != 0) {
        std::perror("modsucc: read error");
        return 1;
    }

    // The successor wraps at 32 bits (2147483647 + 1 is -2147483648). Signed
    // overflow is undefined, so the addition is done unsigned, where it is
    // modular, and the result converted back, which is modular too.
    std::cout << static_cast<std::int32_t>(static_cast<std::uint32_t>(d) + 1U) % 7;

    // A failed write shows only when the output is flushed; left to exit, it
    // would be lost and the run would still end with status 0.
    if (!std::cout.flush()) {
        std::perror("modsucc: write error");
        return 1;
    }
    return 0;
}
