// The engine program: plays a built game folder.
int main() { return 0; }
