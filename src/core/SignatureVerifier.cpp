// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignatureVerifier.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gpgme.h>

#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace quillora::SignatureVerifier {

namespace {

using Kind = Result::Kind;

struct ContextDeleter {
    void operator()(gpgme_ctx_t context) const { gpgme_release(context); }
};
struct DataDeleter {
    void operator()(gpgme_data_t data) const { gpgme_data_release(data); }
};
struct KeyDeleter {
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};
using Context = std::unique_ptr<gpgme_context, ContextDeleter>;
using Data = std::unique_ptr<gpgme_data, DataDeleter>;
using Key = std::unique_ptr<_gpgme_key, KeyDeleter>;

QString errorText(gpgme_error_t error)
{
    return QString::fromUtf8(gpgme_strerror(error));
}

Result failure(Kind kind, const QString& detail)
{
    return Result { kind, detail, {} };
}

// Memory the data objects only borrow: the byte arrays outlive them.
Data borrow(const QByteArray& bytes, gpgme_error_t& error)
{
    gpgme_data_t data = nullptr;
    error = gpgme_data_new_from_mem(&data, bytes.constData(), size_t(bytes.size()), 0);
    return Data(error ? nullptr : data);
}

bool engineReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        gpgme_check_version(nullptr);
        ready = gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) == GPG_ERR_NO_ERROR;
    });
    return ready;
}

} // namespace

Result verifyDetached(const QByteArray& data, const QByteArray& signature, const QByteArray& trustedKeys)
{
    if (!engineReady())
        return failure(Kind::unavailable, u"GnuPG (gpg) is not installed"_s);

    // A short path: gpg keeps sockets in its home folder, and a socket path has a length limit.
    QTemporaryDir home(QDir::tempPath() + u"/quillora-gpg-XXXXXX"_s);
    if (!home.isValid())
        return failure(Kind::unavailable, home.errorString());
    // On some failures GPGME answers before the gpg it started has finished with the folder; it is removed once gpg is
    // done with it, trying for a moment.
    home.setAutoRemove(false);
    const auto removeHome = qScopeGuard([path = home.path()] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (QDir(path).removeRecursively())
                return;
            QThread::msleep(20);
        }
    });
    // Checking needs no agent and no key server: gpg must not start either, or they would outlive the folder.
    {
        QFile options(home.filePath(u"gpg.conf"_s));
        if (!options.open(QIODevice::WriteOnly) || options.write("no-autostart\n") < 0)
            return failure(Kind::unavailable, options.errorString());
    }

    gpgme_ctx_t raw = nullptr;
    if (const gpgme_error_t error = gpgme_new(&raw))
        return failure(Kind::unavailable, errorText(error));
    const Context context(raw);
    const QByteArray homePath = QFile::encodeName(home.path());
    if (const gpgme_error_t error
        = gpgme_ctx_set_engine_info(context.get(), GPGME_PROTOCOL_OpenPGP, nullptr, homePath.constData()))
        return failure(Kind::unavailable, errorText(error));
    gpgme_set_protocol(context.get(), GPGME_PROTOCOL_OpenPGP);
    gpgme_set_offline(context.get(), 1);

    gpgme_error_t error = GPG_ERR_NO_ERROR;
    const Data keyData = borrow(trustedKeys, error);
    if (error)
        return failure(Kind::unavailable, errorText(error));
    if (const gpgme_error_t importError = gpgme_op_import(context.get(), keyData.get()))
        return failure(Kind::unusableKey, errorText(importError));
    const gpgme_import_result_t imported = gpgme_op_import_result(context.get());
    if (!imported || imported->considered == 0 || imported->imported + imported->unchanged == 0)
        return failure(Kind::unusableKey, u"no public key found"_s);

    const Data signatureData = borrow(signature, error);
    if (error)
        return failure(Kind::unavailable, errorText(error));
    const Data signedData = borrow(data, error);
    if (error)
        return failure(Kind::unavailable, errorText(error));
    if (const gpgme_error_t verifyError
        = gpgme_op_verify(context.get(), signatureData.get(), signedData.get(), nullptr))
        return failure(Kind::badSignature, errorText(verifyError));
    const gpgme_verify_result_t verified = gpgme_op_verify_result(context.get());
    if (!verified || !verified->signatures)
        return failure(Kind::badSignature, u"no signature"_s);

    QString detail;
    for (gpgme_signature_t candidate = verified->signatures; candidate; candidate = candidate->next) {
        if (gpgme_err_code(candidate->status) != GPG_ERR_NO_ERROR) {
            detail = errorText(candidate->status);
            continue;
        }
        constexpr unsigned int unusable = GPGME_SIGSUM_KEY_REVOKED | GPGME_SIGSUM_KEY_EXPIRED | GPGME_SIGSUM_SIG_EXPIRED
            | GPGME_SIGSUM_RED | GPGME_SIGSUM_BAD_POLICY;
        if (candidate->summary & unusable) {
            detail = u"the key is revoked or expired"_s;
            continue;
        }
        // The keyring holds nothing but the trusted keys, so a key that gpg can find for the signature is one of them;
        // asking for it again makes sure the signature was not judged against anything else.
        gpgme_key_t rawKey = nullptr;
        if (!candidate->fpr || gpgme_get_key(context.get(), candidate->fpr, &rawKey, 0) != GPG_ERR_NO_ERROR) {
            detail = u"signed by an unknown key"_s;
            continue;
        }
        const Key key(rawKey);
        if (key->revoked || key->expired || key->disabled || key->invalid) {
            detail = u"the key is revoked or expired"_s;
            continue;
        }
        return Result { Kind::good, {}, QString::fromLatin1(candidate->fpr) };
    }
    return failure(Kind::badSignature, detail);
}

} // namespace quillora::SignatureVerifier
