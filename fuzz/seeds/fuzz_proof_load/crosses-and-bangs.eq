5
1,(0,1),0,2,0

x.x
0,(0,2),1,2,16
B4.  x.x = --.--
--.--
1,(1,2),0,1,5
A1.  col.id.col = col.col
--
1,(0,0),-1,0,40
r0.  T = !-T
-!-.-_--.-)-
1,(0,0),-1,0,1
the bang box of a plain wire is a wire (by hand)
--
