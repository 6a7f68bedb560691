// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class-wide helpers on records, lists and classes that the task engine, the XML reader and the
// sound cache share. "Fields" of a value are the keys of a record or, for an object of a
// described class, its named public properties through the class registry; other values have
// none.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/ClassInfo.hpp"
#include "core/Record.hpp"
#include "core/Value.hpp"

namespace zz::ASUtils {

// Copies fields of src into dst and returns dst; none (changing nothing) when src is false-like.
// A false-like dst becomes a new record. include and exclude name keys: none for no
// restriction, a record by its keys, a list by the texts of its elements, any other value by
// its text. The keys copied are those of include when given, else those of src, minus those that
// exclude maps to a true-like value; a key src lacks is copied as unset. Shallow: lists, records
// and objects are shared. Throws zz::Error when dst cannot take a field (an object without that
// property or of an unsuitable type, or a value that has no fields).
Value copyObject(const Value& src, const Value& dst = Value::none(),
                 const Value& include = Value::none(), const Value& exclude = Value::none());

// True for none and unset only (false, 0 and the empty text are values).
bool isNull(const Value& v);

// True when v's class is exactly cls, a subclass not counting; none and unset are of no class.
// A callable is exactly of the Function class. With the generic Object class it tells a plain
// record from an object of a described class.
bool isOfExactClass(const Value& v, const ClassInfo& cls);

// Throws zz::Error(message, code) when raise is set; otherwise gives value back.
Value errorValue(Value value, bool raise, const std::string& message = "", int code = 0);

// The element at index, a negative index counting from the end (-1 is the last). Outside the
// list (or with no list) gives errorValue(none, raise).
Value arrayIndex(const ListPtr& list, int index, bool raise = false);
// Sets the element at index, counted as in arrayIndex. Outside the list nothing is set and
// errorValue(none, raise) is called.
void setArrayIndex(const ListPtr& list, int index, Value value, bool raise = false);
// arrayIndex(list, -1, raise): none for an empty list.
Value last(const ListPtr& list, bool raise = false);
// setArrayIndex(list, -1, value, raise): an empty list stays empty.
void setLast(const ListPtr& list, Value value, bool raise = false);

// A new list of the items, each list among them replaced by its elements, flattened to any
// depth. Throws zz::Error when a list contains itself.
ListPtr mergeToArray(std::initializer_list<Value> items);
ListPtr mergeToArray(std::span<const Value> items);

// None when obj is false-like; otherwise a new list of the texts of obj's field names.
Value objectKeys(const Value& obj);

// The value of obj's own field key when obj has it, whatever the value; else dflt.
Value prop(const Value& obj, std::string_view key, Value dflt = Value::none());

// Appends item, first making a new list when list is null; gives the list.
ListPtr addToArray(ListPtr list, Value item);
// Sets key, first making a new record when record is null; gives the record.
RecordPtr addToObject(RecordPtr record, std::string_view key, Value value);
// A new record mapping the text of each item to value (empty for no list).
RecordPtr keysToObject(const ListPtr& items, const Value& value = true);

// The class registered under a qualified name, the first "::" read as "." ("sound::Cfg" is
// "sound.Cfg"); null for "*" and for unknown names.
const ClassInfo* getClassByName(std::string_view name);

}  // namespace zz::ASUtils
