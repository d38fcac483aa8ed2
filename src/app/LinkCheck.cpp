// The whole of one library is linked into this program with only the libraries
// it is allowed to use; it never runs. An unresolved symbol here means the
// library calls into a folder above it or beside it.
int main()
{
    return 0;
}
