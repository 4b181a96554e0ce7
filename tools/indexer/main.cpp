// Drevanix: indexes a personal file or builds a complementary colouring file. It runs in the
// program folder and opens every file relative to the current directory.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/indexer/Drevanix.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    int status = vtr::kDrevanixFailure;
    try {
        status = vtr::RunDrevanix(args, ".", std::cout);
    } catch (const std::exception& e) {
        std::cout << "DREVANIX STOPPED: " << e.what() << "\n";
        status = vtr::kDrevanixFailure;
    }
    std::cout.flush();
    return std::cout ? status : vtr::kDrevanixFailure;
}
