/*
 * Registers the form section as a record with two factories, one for a text field and one for
 * bytes with a file name and content type.
 */
#include "engine/web/Bindings.h"

#include "engine/reflect/Registry.h"
#include "engine/web/FormSection.h"

namespace Zeph::Engine {

void RegisterWebBindings(Registry& registry)
{
    registry.Record<FormSection>("Zeph.Engine.FormSection")
        .Factory(
            [](const String& name, const String& value) {
                // Leaves the file name and content type at their defaults; `HttpTransfer::SetForm`
                // passes on neither when it is empty.
                return FormSection{name, ToUtf8Bytes(value)};
            },
            {"name", "value"})
        .Factory(
            [](const String& name, const Bytes& data, const String& fileName, const String& contentType) {
                return FormSection{name, data, fileName, contentType};
            },
            {"name", "data", "fileName", "contentType"})
        .Field("Name", &FormSection::Name)
        .Field("Data", &FormSection::Data)
        .Field("FileName", &FormSection::FileName)
        .Field("ContentType", &FormSection::ContentType);
}

} // namespace Zeph::Engine
