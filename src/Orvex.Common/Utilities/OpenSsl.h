#pragma once

#include "base/Exception.h"
#include "base/SharedLibrary.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Orvex::Common::Utilities {

/// What is used of the system's cryptography library, loaded on first use: that takes as long as a whole start.
class OpenSsl {
    SharedLibrary<NotSupportedException> _library{"libcrypto.so.3", "libssl3"};

    OpenSsl() = default;

public:
    static const OpenSsl& Library() {
        static const OpenSsl library;
        return library;
    }

    decltype(RAND_bytes)* RandomBytes = _library.Find<decltype(RAND_bytes)>("RAND_bytes");
    decltype(EVP_md5)* Md5 = _library.Find<decltype(EVP_md5)>("EVP_md5");
    decltype(EVP_Digest)* Digest = _library.Find<decltype(EVP_Digest)>("EVP_Digest");
    decltype(EVP_aes_256_gcm)* Aes256Gcm = _library.Find<decltype(EVP_aes_256_gcm)>("EVP_aes_256_gcm");
    decltype(EVP_CIPHER_CTX_new)* NewCipher = _library.Find<decltype(EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    decltype(EVP_CIPHER_CTX_free)* FreeCipher = _library.Find<decltype(EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    decltype(EVP_CIPHER_CTX_ctrl)* ControlCipher = _library.Find<decltype(EVP_CIPHER_CTX_ctrl)>("EVP_CIPHER_CTX_ctrl");
    decltype(EVP_CipherInit_ex)* StartCipher = _library.Find<decltype(EVP_CipherInit_ex)>("EVP_CipherInit_ex");
    decltype(EVP_CipherUpdate)* FeedCipher = _library.Find<decltype(EVP_CipherUpdate)>("EVP_CipherUpdate");
    decltype(EVP_CipherFinal_ex)* FinishCipher = _library.Find<decltype(EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");
};

} // namespace Orvex::Common::Utilities
