#include <cstdio>

int main() { std::puts("Tilvane"); return 0; }
