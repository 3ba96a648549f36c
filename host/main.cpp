// Empty entry point; the program ends at once with status 0.
int main() {}
