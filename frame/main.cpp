// Placeholder program entry until the frame's start-up lands.
int main() { return 0; }
