// libFuzzer target for the state-byte readers: every input must decode or be
// refused with StateFormatError (see CodecFuzzHarness.h). Built by clang++
// with -DMATCHDAY_FUZZ=ON; run it for a minute with
//
//   ./dev fuzz cMatchCodec 60
//
// (the committed corpus holds the seeds; what the fuzzer finds is kept in
// the fuzz build folder).
#include "me/wire/CodecFuzzHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static codec_fuzz::Harness* harness = new codec_fuzz::Harness();
    codec_fuzz::decodeOrRefuse(*harness, {data, size});
    return 0;
}
