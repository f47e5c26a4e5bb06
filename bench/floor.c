/* The floor for the bench: a static C program that writes the six bytes
   revdigits writes, with one system call and no C++ runtime to start. */
#include <unistd.h>

int main(void)
{
    return write(STDOUT_FILENO, " 4 3 2", 6) == 6 ? 0 : 1;
}
