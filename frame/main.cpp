// Placeholder program entry until the frame start-up can link.
int main() { return 0; }
