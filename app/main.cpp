#include <cstdio>

int main(int argc, char** argv) {
    std::puts("idlemall");
    return 0;
}
