/*
 * Compares, describes and converts binding ids, each a type with a number and a text, where a null
 * type means no id.
 */
#include "platform/di/BindingId.h"

#include "platform/di/TypeName.h"

namespace tilvane::di {

bool IdView::operator==(const IdView& other) const {
  // Two absent ids are equal; returning here also keeps null from being dereferenced below.
  if (_type == nullptr || other._type == nullptr) return _type == other._type;
  // One type may have several type_info objects, so differing pointers still need comparing by
  // value.
  if (_type != other._type && *_type != *other._type) return false;
  return _value == other._value && _text == other._text;
}

std::string IdView::Describe() const {
  if (_type == nullptr) return "none";
  if (*_type == typeid(std::string)) return "\"" + std::string(_text) + "\"";
  return TypeName(*_type) + "(" + std::to_string(_value) + ")";
}

BindingId::BindingId(IdView id) : _type(id._type), _value(id._value), _text(id._text) {}

BindingId& BindingId::operator=(const BindingId& other) {
  _type = other._type;
  _value = other._value;
  _text = other._text;
  return *this;
}

IdView BindingId::View() const {
  IdView view;
  view._type = _type;
  view._value = _value;
  view._text = _text;
  return view;
}

}  // namespace tilvane::di
