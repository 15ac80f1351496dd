// Placeholder until the cleanup tool lands.
int main() { return 0; }
