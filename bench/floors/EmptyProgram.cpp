// Does nothing and returns 0, leaving only a process's own cost.
int main() {}
