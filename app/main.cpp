// Starts the game; the app shell does the rest.
int main()
{
    return 0;
}
