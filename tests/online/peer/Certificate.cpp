/*
 * Runs the openssl command line tool to make the certificate, and throws if it fails.
 */
#include "online/peer/Certificate.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace airline {

void WriteLoopbackCertificate(const std::filesystem::path& certificateFile,
                              const std::filesystem::path& keyFile) {
    // The key stays unencrypted, so a server can open it without a passphrase. Clients match an IP
    // address against subjectAltName.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificateFile.string(), keyFile.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
}

}  // namespace airline
