#pragma once

#include "base/String.h"

/// Secrets in the desktop's keyring. Where there is none, or it does not answer within a few seconds, they are kept
/// in memory for this run, with one warning. Main thread only.
namespace Zeph::CredentialStore {

/// Empty when there is none.
String Get(const String& key);
/// Whether the keyring took it; when not, it lasts for this run only.
bool Set(const String& key, const String& secret);

} // namespace Zeph::CredentialStore
