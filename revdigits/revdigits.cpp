// revdigits: write the digits of 234 from the lowest place up, each in a
// field two characters wide.
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iostream>

int main()
{
    std::int32_t num = 234;
    std::int32_t a;
    std::int32_t b;
    std::int32_t c;

    a = num % 10;
    num /= 10;
    b = num % 10;
    num /= 10;
    c = num % 10;

    // A width covers only the next value, so it is set before each one.
    std::cout << std::setw(2) << a << std::setw(2) << b << std::setw(2) << c;

    // A failed write shows only when the output is flushed; left to exit, it
    // would be lost and the run would still end with status 0.
    if (!std::cout.flush()) {
        std::perror("revdigits: write error");
        return 1;
    }
    return 0;
}
