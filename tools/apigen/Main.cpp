/*
 * Hands the full set of bindings and the output path to WriteApiFile, whose status becomes the
 * exit code.
 */
#include "ApiWriter.h"
#include "bindings/AllBindings.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: zeph-apigen FILE\nWrites the C# source of the call interface.\n";
        return 2;
    }
    return Zeph::Interop::WriteApiFile(Zeph::RegisterAllBindings, argv[1]);
}
