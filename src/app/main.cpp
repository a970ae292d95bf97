#include <cstdio>

int main()
{
    std::puts("Quenmoor 0.1.0: the window is not built yet, nothing is shown.");
    return 0;
}
