// The documents: chosen in the browser's file picker (or dropped), saved in place where the
// browser can write back to the file, else downloaded; the settings, documents and the
// working document kept in the browser's storage.
import * as Boites from './boites.js';
import * as Stockage from './stockage.js';
import {E, depose, texteDuProgramme} from './programme.js';

const $ = (id) => document.getElementById(id);
const poignees = new Map(); // documents opened with a file handle, by name
// A document brought by the user, kept in the storage once the program has opened it.
let aGarder = null;

export function nomDocument(nom) {
  return '/documents/' + nom.replace(/^.*[\\/]/, '');
}

// A document of the user's among the program's files; stored once it opened.
export function apporte(nom, octets) {
  depose(nom, octets);
  aGarder = {nom, octets};
}

export function garderSiOuvert(nomOuvert) {
  if (aGarder && aGarder.nom === nomOuvert) stocke(aGarder.nom, aGarder.octets);
  aGarder = null;
}

// The photographs of one diameter: a folder chosen (or, on a phone, its files), positions.csv among the program's files, every picture decoded by the
// browser and handed over as RGBA. The name of positions.csv, or '' when nothing was chosen.
async function choisitPhotos() {
  const fichiers = await new Promise((resoudre) => {
    const choix = document.createElement('input');
    choix.type = 'file';
    choix.multiple = true;
    // A phone's picker chooses files, not folders: there the user picks them all.
    if ('webkitdirectory' in choix && !matchMedia('(pointer: coarse)').matches) choix.webkitdirectory = true;
    choix.onchange = () => resoudre([...choix.files]);
    choix.oncancel = () => resoudre([]);
    choix.click();
  });
  return apportePhotos(fichiers);
}

export async function apportePhotos(fichiers) {
  if (!fichiers.length) return '';
  const chemin = fichiers[0].webkitRelativePath || '';
  const dossier = '/photos/' + (chemin.includes('/') ? chemin.slice(0, chemin.lastIndexOf('/')) : 'photos');
  let premiere = 1;
  for (const f of fichiers) {
    const nom = dossier + '/' + f.name;
    if (f.name.toLowerCase() === 'positions.csv') {
      const octets = new Uint8Array(await f.arrayBuffer());
      aApporter.push(() => depose(nom, octets));
      continue;
    }
    let image = null;
    try {
      const bitmap = await createImageBitmap(f);
      const toile = new OffscreenCanvas(bitmap.width, bitmap.height);
      const ctx = toile.getContext('2d');
      ctx.drawImage(bitmap, 0, 0);
      image = ctx.getImageData(0, 0, bitmap.width, bitmap.height);
      bitmap.close();
    } catch (e) { /* not a picture the browser reads: the program says so if it is named */ }
    const premiere_ = premiere;
    aApporter.push(() => {
      const p = image ? E.M._malloc(image.data.length) : 0;
      if (p) E.M.HEAPU8.set(image.data, p);
      E.M.ccall('tarvo_depose_image', null, ['number', 'string', 'number', 'number', 'number', 'number'],
                [E.page, nom, image ? image.width : 0, image ? image.height : 0, p, premiere_]);
      if (p) E.M._free(p);
    });
    premiere = 0;
  }
  return dossier + '/positions.csv';
}

// What a file dialog chose reaches the program once the dialog has returned: while it waits,
// the program's stack is set aside and nothing may enter it.
const aApporter = [];
export function apporteChoix() {
  for (const f of aApporter.splice(0)) f();
}

export async function choisitFichierAOuvrir(titre, extension) {
  if (extension === 'csv') return choisitPhotos();
  let fichier = null, poignee = null;
  if (window.showOpenFilePicker) {
    try {
      [poignee] = await showOpenFilePicker({types: [{description: 'Tarvo', accept: {'application/octet-stream': ['.bdc']}}]});
      fichier = await poignee.getFile();
    } catch (e) { return ''; }
  } else {
    fichier = await new Promise((resoudre) => {
      const choix = $('choix-fichier');
      choix.value = '';
      choix.onchange = () => resoudre(choix.files[0] || null);
      choix.oncancel = () => resoudre(null);
      choix.click();
    });
  }
  if (!fichier) return '';
  const nom = nomDocument(fichier.name);
  const octets = new Uint8Array(await fichier.arrayBuffer());
  aApporter.push(() => apporte(nom, octets));
  if (poignee) poignees.set(nom, poignee);
  return nom;
}

export async function choisitFichierAEnregistrer(titre, propose) {
  if (window.showSaveFilePicker) {
    try {
      const poignee = await showSaveFilePicker({suggestedName: (propose || E.textes.nouveau) + '.bdc'});
      const nom = nomDocument(poignee.name);
      poignees.set(nom, poignee);
      return nom;
    } catch (e) { return ''; }
  }
  const champ = document.createElement('input');
  champ.type = 'text';
  champ.value = propose || '';
  const contenu = document.createElement('div');
  contenu.className = 'texte';
  contenu.append(E.textes.nomFichier, champ);
  setTimeout(() => champ.focus(), 0);
  const r = await Boites.boite(titre, contenu, [[E.textes.enregistrer, 'ok', true], [E.textes.annuler, null]], null);
  return r === 'ok' && champ.value.trim() ? nomDocument(champ.value.trim()) : '';
}

// What the program wrote: its settings, documents and backups kept in the storage; a
// document it saved goes to its file (in place where the browser allows it, else downloaded).
// The storage is written only when a file's bytes change: the settings are written after
// every event.
const stockes = new Map();
function memes(a, b) {
  if (!a || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}
function stocke(nom, octets) {
  if (memes(stockes.get(nom), octets)) return Promise.resolve();
  stockes.set(nom, octets);
  return Stockage.ecrit(nom, octets);
}
function oublie(nom) {
  stockes.delete(nom);
  return Stockage.supprime(nom);
}

export async function fichierEcrit(nom, octets) {
  if (nom.endsWith('.tmp')) return;
  aSupprimer.delete(nom);
  await stocke(nom, octets);
  if (!nom.startsWith('/documents/') || !nom.endsWith('.bdc')) return;
  const poignee = poignees.get(nom);
  if (poignee && poignee.createWritable) {
    try {
      const flux = await poignee.createWritable();
      await flux.write(octets);
      await flux.close();
      return;
    } catch (e) { /* downloaded instead */ }
  }
  const lien = document.createElement('a');
  lien.href = URL.createObjectURL(new Blob([octets], {type: 'application/octet-stream'}));
  lien.download = nom.replace(/^.*\//, '');
  lien.click();
  setTimeout(() => URL.revokeObjectURL(lien.href), 10000);
}

// A file the program replaces is deleted then written again (its settings after every
// event): the deletion waits for the end of the event, and is dropped if the file came back.
const aSupprimer = new Set();
export function fichierSupprime(nom) {
  if (nom.endsWith('.tmp')) return;
  if (aSupprimer.size === 0) {
    setTimeout(() => {
      for (const n of aSupprimer) oublie(n);
      aSupprimer.clear();
    }, 0);
  }
  aSupprimer.add(nom);
}

// The working document kept aside after each change, for a closed tab or a crash; forgotten
// once saved.
export function garde() {
  if (!E.page) return;
  if (E.modifie) E.M.ccall('tarvo_instantane', null, ['number'], [E.page]);
  else if (stockes.get('/reprise/document.bdc') !== null) {
    oublie('/reprise/document.bdc');
    stockes.set('/reprise/document.bdc', null);
  }
}
