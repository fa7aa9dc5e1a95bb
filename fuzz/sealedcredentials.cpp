// The sealed credential file sits in the settings folder, where a sync tool, a full
// disk or a curious rider may have changed it. Each input is read twice: as the file
// itself (nearly always refused by the seal), and sealed properly with the fuzzer's key
// so the entry list inside is read too.
#include "services/sealedcredentialfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using velorin::services::SealedCredentialFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QByteArray key(SealedCredentialFile::keySize, '\x5a');
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    SealedCredentialFile::open(input, key);

    const auto entries = SealedCredentialFile::open(SealedCredentialFile::sealBytes(input, key), key);
    // What was read must survive being written and read again.
    if (entries && SealedCredentialFile::open(SealedCredentialFile::seal(*entries, key), key) != entries)
        __builtin_trap();
    return 0;
}
