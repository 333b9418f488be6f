// The libFuzzer program. It searches the target that LORVEN_FUZZ_TARGET names; without one, it
// lists the targets and their seeds.

#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

namespace {

using lorven::fuzz::Target;
using lorven::fuzz::Targets;

const Target* chosen = nullptr;

QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QByteArray name = qgetenv("LORVEN_FUZZ_TARGET");
    for (const Target& target : Targets()) {
        if (name == target.Name) {
            chosen = &target;
            return 0;
        }
    }
    for (const Target& target : Targets()) {
        std::printf("%s %s\n", target.Name, qPrintable(target.Seeds.join(',')));
    }
    std::exit(name.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// libFuzzer's own changes seldom make an extreme number, so half of them are ours.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const QByteArray bytes =
        lorven::fuzz::Mutated(Bytes(data, size), random).left(static_cast<qsizetype>(maxSize));
    std::copy(bytes.begin(), bytes.end(), data);
    return bytes.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    lorven::fuzz::Feed(*chosen, Bytes(data, size), folder.path());
    return 0;
}
