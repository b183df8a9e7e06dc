#include "base/Error.h"
#include "scripthost/tables/Ilrt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        Zeph::Ilrt::SimpleDecodeBuf({data, data + size});
    } catch (const Zeph::Error&) { // Refusing damaged data is the right answer.
    }
    return 0;
}
