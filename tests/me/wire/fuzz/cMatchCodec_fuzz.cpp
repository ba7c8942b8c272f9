// libFuzzer target for the state-byte readers: every input must decode or be
// refused with StateFormatError (see CodecFuzzHarness.h). Not part of the
// CMake build; with clang's libFuzzer, after building `me` in BUILD, from
// the project folder:
//
//   clang++ -std=c++20 -g -O1 -ffp-contract=off -fsanitize=fuzzer,address,undefined \
//       -Isrc -Itests tests/me/wire/fuzz/cMatchCodec_fuzz.cpp src/me/wire/cMatchCodec.cpp \
//       BUILD/libme.a BUILD/libplatform.a -o BUILD/cMatchCodec_fuzz
//   BUILD/cMatchCodec_fuzz -max_total_time=60 \
//       -artifact_prefix=BUILD/ BUILD/fuzz-corpus tests/me/wire/corpus
//
// (the codec itself is compiled into the target so that it is instrumented;
// BUILD/fuzz-corpus collects what the fuzzer finds, the committed corpus
// stays as it is).
#include "me/wire/CodecFuzzHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static codec_fuzz::Harness* harness = new codec_fuzz::Harness();
    codec_fuzz::decodeOrRefuse(*harness, {data, size});
    return 0;
}
