// One signed overflow, which the undefined-behaviour sanitizer reports. The number comes from the
// command line's length so that the compiler cannot see it coming.

#include <climits>
#include <cstdio>

int main(int ArgumentCount, char**)
{
    volatile int Largest = INT_MAX;
    const int Overflowed = Largest + ArgumentCount;
    std::printf("%d\n", Overflowed);
    return 0;
}
