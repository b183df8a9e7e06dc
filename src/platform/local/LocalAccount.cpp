#include "platform/local/LocalAccount.h"

#include "engine/host/Preferences.h"
#include "platform/local/CredentialStore.h"

namespace Zeph {

using namespace Engine;

namespace {

void Connect(InputField& field, String& value, const String& saved)
{
    field.OnEndEdit.AddListener([&value](const String& text) { value = text; });
    value = saved;
    field.SetText(saved);
}

} // namespace

String LocalAccount::SavedPassword()
{
    // Without a keyring the old entry stays, or the password would not outlive this run.
    if (Preferences::HasKey(LoginPasswords) &&
        CredentialStore::Set(LoginPasswords, Preferences::GetString(LoginPasswords))) {
        Preferences::DeleteKey(LoginPasswords);
        Preferences::Save();
    }
    return CredentialStore::Get(LoginPasswords);
}

void LocalAccount::Start()
{
    Connect(*AccountField, Account, Preferences::GetString(LoginName));
    Connect(*PasswordField, Passwords, SavedPassword());
    Connect(*MobileNumberField, MobileNumber, Preferences::GetString(LoginMobileNumber));

    const Ref<LocalAccount> self = this;
    _btnLogin->OnClick.AddListener([self] { self->Login(); });
    for (const Ref<Button>& button : {_btnCancel, _btnClose})
        button->OnClick.AddListener([self] { self->GetSceneObject()->SetActive(false); });
}

void LocalAccount::Login()
{
    GetSceneObject()->SetActive(false);
    Preferences::SetString(LoginName, Account);
    Preferences::SetString(LoginMobileNumber, MobileNumber);
    Preferences::Save();
    CredentialStore::Set(LoginPasswords, Passwords);
    if (OnClose)
        OnClose(Account, Passwords);
}

} // namespace Zeph
