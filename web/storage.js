// The browser's local storage, which may be switched off (it then throws on
// every use) or full (a write throws QuotaExceededError). Everything the page
// keeps is under the prefix "galilean.": the configuration files, edited,
// and the page's settings.

const PREFIX = 'galilean.';

function store() {
  try {
    return window.localStorage;  // reading the property itself throws when storage is off
  } catch (error) {
    return null;
  }
}

// The kept text, or null when there is none or storage is off.
export function readItem(name) {
  try {
    return store()?.getItem(PREFIX + name) ?? null;
  } catch (error) {
    return null;
  }
}

export function storageOn() {
  try {
    const s = store();
    if (s === null) return false;
    s.getItem(PREFIX + 'probe');
    return true;
  } catch (error) {
    return false;
  }
}

function isQuotaError(error) {
  return error instanceof DOMException && (error.name === 'QuotaExceededError' || error.code === 22);
}

// Keeps all the items or none: entries [name, text], text null to forget it.
// Gives 'kept', 'full' (over the quota) or 'off' (storage switched off).
// When a write fails, those already made are undone.
export function writeItems(entries) {
  const s = store();
  if (s === null) return 'off';
  const before = [];
  try {
    for (const [name, text] of entries) {
      before.push([name, s.getItem(PREFIX + name)]);
      if (text === null) s.removeItem(PREFIX + name);
      else s.setItem(PREFIX + name, text);
    }
    return 'kept';
  } catch (error) {
    try {
      for (const [name, text] of before.reverse()) {
        if (text === null) s.removeItem(PREFIX + name);
        else s.setItem(PREFIX + name, text);
      }
    } catch (undoError) {
      // storage that fails to undo has failed to keep anything new either
    }
    return isQuotaError(error) ? 'full' : 'off';
  }
}

// A setting: the kept value, or the default when none is kept.
export function readSetting(name, fallback) {
  const text = readItem('setting.' + name);
  return text === null ? fallback : text === 'true';
}

export function writeSetting(name, value) {
  writeItems([['setting.' + name, String(value)]]);  // a setting that cannot be kept lasts for this visit
}
