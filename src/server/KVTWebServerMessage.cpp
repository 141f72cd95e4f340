/*
 * Keeps form fields as UTF-16 text in the order added, integers as decimal text, and converts them
 * to UTF-8 in that order for HTTP.
 */
#include "server/KVTWebServerMessage.h"

#include "engine/text/Text.h"

void KVTForm::AddField(std::u16string name, int64_t value) {
  m_fields.emplace_back(std::move(name), engine::text::ToString(value));
}

// AddField never replaces a field, so the first of equal names wins; null if none, else a pointer
// into this form.
const std::u16string* KVTForm::Find(std::u16string_view name) const {
  for (const Field& f : m_fields)
    if (f.first == name) return &f.second;
  return nullptr;
}

engine::Http::Fields KVTForm::ToHttpFields() const {
  engine::Http::Fields out;
  out.reserve(m_fields.size());
  for (const Field& f : m_fields) out.emplace_back(engine::text::ToUtf8(f.first), engine::text::ToUtf8(f.second));
  return out;
}
