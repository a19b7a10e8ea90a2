// The three configuration files the program reads at start-up: the edit
// kept in local storage, or the sample file from the site. They are written
// into the program's file system before it starts, and shown in the files
// dialog for editing.
//
// "Apply and restart" keeps all three files or none: when the storage is
// full or switched off, nothing is kept, the program goes on as it was, and
// the dialog says why and offers to start it with the edits anyway (they
// then last until the page is left).
import { readItem, storageOn, writeItems } from './storage.js';
import { confirmAction } from './confirm.js';

export const FILES = ['EYEPIECE.TXT', 'OBJFL.TXT', 'GRS.TXT'];
const ITEM = (name) => 'file.' + name;

const NOT_KEPT = {
  full: 'The browser\'s storage for this page is full: the edits were not kept and the program goes on ' +
    'with the files it had.',
  off: 'This browser keeps no local storage for this page (it is switched off): the edits were not kept ' +
    'and the program goes on with the files it had.',
};
const STORAGE_OFF = 'This browser keeps no local storage for this page (it is switched off): edits last ' +
  'until the page is left.';

// The sample file, or null when it cannot be had: then the program finds no
// file and says so ("File not found: ...").
async function sampleFile(name) {
  try {
    const response = await fetch('sample/' + name, { cache: 'no-cache' });
    return response.ok ? await response.text() : null;
  } catch (error) {
    return null;
  }
}

export function samples() {
  return Promise.all(FILES.map(async (name) => [name, await sampleFile(name)]));
}

// The files the program starts with: [name, text or null] for each.
export function startingFiles() {
  return Promise.all(FILES.map(async (name) => {
    const kept = readItem(ITEM(name));
    return [name, kept !== null ? kept : await sampleFile(name)];
  }));
}

// The files dialog. restart(files) starts the program again with files.
export function createFilesDialog(dialog, confirmDialog, restart) {
  const area = (name) => dialog.querySelector(`#file-${name.replace('.', '\\.')}`);
  const message = dialog.querySelector('#files-message');
  const unkept = dialog.querySelector('#apply-unkept');
  const edited = () => FILES.map((name) => [name, area(name).value]);

  function fill(files) {
    for (const [name, text] of files) area(name).value = text === null ? '' : text;
  }

  function say(text) {
    message.textContent = text;
  }

  dialog.querySelector('#apply').addEventListener('click', () => {
    const files = edited();
    const result = writeItems(files.map(([name, text]) => [ITEM(name), text]));
    if (result === 'kept') {
      unkept.hidden = true;
      say('');
      dialog.close();
      restart(files);
      return;
    }
    say(NOT_KEPT[result]);
    unkept.hidden = false;
  });

  unkept.addEventListener('click', () => {
    unkept.hidden = true;
    say('');
    dialog.close();
    restart(edited());
  });

  dialog.querySelector('#reset-sample').addEventListener('click', async () => {
    const sure = await confirmAction(confirmDialog, 'Forget the edits and start again with the sample files?',
      'Back to the sample files');
    if (!sure) return;
    writeItems(FILES.map((name) => [ITEM(name), null]));  // storage that is off keeps no edits to forget
    const files = await samples();
    fill(files);
    unkept.hidden = true;
    say('');
    dialog.close();
    restart(files);
  });

  dialog.querySelector('#files-close').addEventListener('click', () => dialog.close());

  return {
    fill,
    open() {
      if (!storageOn() && message.textContent === '') say(STORAGE_OFF);
      dialog.showModal();
    },
  };
}
