#include <cstdio>

int main() {
    std::puts("match3");
    return 0;
}
