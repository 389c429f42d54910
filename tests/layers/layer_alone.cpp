// Linked with one layer's whole library and nothing above it: a call from that layer into a layer
// above it is an undefined reference here.
int main()
{
    return 0;
}
