// GET and SET, which reach an object as any automation client does: by late binding.
#include "Host.h"
#include "commands/AutomationCalls.h"
#include "commands/Questions.h"
#include "sdk/automation/AutomationObjects.h"

namespace host {
namespace {

// "Member" or "Member(index)", of one object.
struct Call {
  ComPtr<IDispatch> object;
  OdString text;
  const MemberInfo* member = nullptr;
  OdArray<OdString> arguments;
};

Call askCall() {
  Call call;
  call.object = reachByAutomation(askObject());
  call.text = askName(L"Member");

  OdString name = call.text;
  if (const std::size_t open = name.find(L'('); open != name.npos && name.ends_with(L')')) {
    call.arguments.push_back(name.substr(open + 1, name.size() - open - 2));
    name.resize(open);
  }
  DISPID id = DISPID_UNKNOWN;
  checkCall(call.object->GetIDsOfNames(name, &id), call.text);
  call.member = call.object->GetTypeInfo().findMember(id);
  return call;
}

bool isObjectName(const OdString& text) { return text.starts_with(L'@') || contains(text, L'#'); }

ComPtr<IUnknown> objectNamed(Host& host, const OdString& name) {
  const OdDbObjectId id = host.names().find(name);
  if (id.isNull()) fail(formatText(L"\"%s\" names no object", name));
  return automationObjectOf(id);
}

// For an argument of any type: a list of numbers or of objects. Other text is the member's to refuse.
VARIANT parseList(Host& host, const OdString& text) {
  if (text.empty()) return SAFEARRAY::ofDoubles({});
  OdArray<VARIANT> items;
  const VARTYPE type = isObjectName(text) ? VT_UNKNOWN : VT_R8;
  for (const OdString& field : split(text, L',')) {
    if (type == VT_UNKNOWN) {
      items.emplace_back(objectNamed(host, trimmed(field)));
    } else if (const auto number = parseDouble(field)) {
      items.emplace_back(*number);
    } else {
      return text;
    }
  }
  return SAFEARRAY(type, std::move(items));
}

// Why GET or SET cannot use the member, which has no operation of that kind.
OdString unusable(const MemberInfo& member, DispatchKind kind) {
  if (kind == DISPATCH_PROPERTYPUT) return L"read-only member";
  const MemberOperation* method = member.operation(DISPATCH_METHOD);
  if (!method) return L"a member that can only be set";
  // SET gives a method its value as the last argument, and one more in brackets.
  switch (countOf(method->inputs)) {
    case 0:
      return L"a method that takes no arguments and answers no value, which GET and SET cannot call";
    case 1:
      return L"a method that takes 1 argument and answers no value: SET gives it as the value";
    case 2:
      return L"a method that takes 2 arguments and answers no value: SET gives them, the first in brackets";
    default:
      return L"a method that takes more arguments than SET can give, and answers no value";
  }
}

// A number that is set takes the bound of a typed one. Only a text argument may hold any.
void requireTypedBound(const Call& call, VARTYPE type, const OdString& text) {
  if (type == VT_BSTR) return;
  for (const OdString& field : split(text, L',')) {
    if (const auto number = parseDouble(field); number && std::abs(*number) > kLargestCoordinate) {
      fail(formatText(L"%s takes no number beyond 1e99, not \"%s\"", call.text, text));
    }
  }
}

// Why the arguments given do not fit the operation.
OdString argumentsTaken(const MemberOperation& operation) {
  const int count = countOf(operation.inputs);
  if (count == 0) {
    return operation.outputs.empty()
               ? L"a member that takes no arguments"
               : L"a member that takes no arguments and answers a value, which GET gives";
  }
  return formatText(count == 1 ? L"a member that takes 1 argument" : L"a member that takes %d arguments",
                    count);
}

// Calls the member in the given way or, when it is a method that fits, as that.
VARIANT invoke(Host& host, const Call& call, DispatchKind kind) {
  const MemberOperation* method = call.member->operation(DISPATCH_METHOD);
  if (method && (kind == DISPATCH_PROPERTYPUT || !method->outputs.empty())) kind = DISPATCH_METHOD;
  const MemberOperation* operation = call.member->operation(kind);

  OdArray<VARIANT> arguments;
  for (const OdString& text : call.arguments) {
    const int place = countOf(arguments);
    const VARTYPE type =
        operation && isIndexOf(operation->inputs, place) ? operation->inputs[place] : VT_EMPTY;
    requireTypedBound(call, type, text);
    const bool anyType = type == VT_VARIANT;
    arguments.push_back(anyType ? parseList(host, text) : text);
  }
  VARIANT result;
  checkCall(call.object->Invoke(call.member->id, kind, arguments, &result), call.text,
            !operation                                         ? unusable(*call.member, kind)
            : countOf(operation->inputs) != countOf(arguments) ? argumentsTaken(*operation)
                                                               : OdString());
  return result;
}

OdString objectText(Host& host, const ComPtr<IUnknown>& object) {
  if (const OdDbObjectId id = objectIdOf(object.get()); id.isValid()) return host.names().nameOf(id);
  const auto other = object.as<IDispatch>();
  return other ? other->GetTypeInfo().name : OdString();
}

OdString valueText(Host& host, VARIANT value) {
  if (const auto* array = value.getIf<SAFEARRAY>()) {
    OdArray<OdString> texts;
    for (const VARIANT& element : array->elements()) texts.push_back(valueText(host, element));
    return join(texts, L",");
  }
  if (const auto object = value.object()) return objectText(host, *object);
  if (const auto* truth = value.getIf<VARIANT_BOOL>()) return *truth ? L"true" : L"false";
  if (const auto* real = value.getIf<double>()) return rawText(*real);
  VariantChangeType(value, value, VT_BSTR);
  return *value.getIf<BSTR>();
}

void getMember(Host& host) {
  const Call call = askCall();
  host.console().printLine(call.text + L" = " + valueText(host, invoke(host, call, DISPATCH_PROPERTYGET)));
}

void setMember(Host& host) {
  Call call = askCall();
  call.arguments.push_back(askText(L"New value"));
  invoke(host, call, DISPATCH_PROPERTYPUT);
}

constexpr HostCommand kCommands[] = {
    {L"GET", L"object Member", L"prints a member of an object's automation interface", getMember,
     CommandKind::kKeepsSelection, UndoStep::kNone},
    {L"SET", L"object Member value", L"changes such a member", setMember, CommandKind::kKeepsSelection},
};

}  // namespace

CommandTable automationCommands() { return kCommands; }

}  // namespace host
